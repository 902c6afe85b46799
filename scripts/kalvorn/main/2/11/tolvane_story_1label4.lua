local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('コルダヴィル');","MES('何だ、じゃないわよ。ここは住宅街なの。通\n報されても知らないわよ。');","KWA();","NAM('カルヴォルン');","MES('つうほう……？\u3000聞かぬ言葉だな。どこの家\n中の作法だ。');","KWA();","NAM('コルダヴィル');","MES('それに、その腰のもの……まさか本物じゃな\nいでしょうね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ、このままじゃ話がどんどんおかしく\nなる！)');","KWA();","EEN('label5');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
