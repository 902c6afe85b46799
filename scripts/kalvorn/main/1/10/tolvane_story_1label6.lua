local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('見回りから戻ってみれば、面白いことになっ\nていますね。');","KWA();","NAM('タムリゼル');","MES('カルヴォルンの懸念はもっともです。私も、\nこの方の素性はまだ測りかねています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('素性って……私、ただの雑誌編集者ですよ。');","KWA();","EEN('label7');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
