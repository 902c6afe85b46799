local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私こそ、急に飛び出してごめんなさい。ただ\nの事故ですよね。');","KWA();","NAM('$OWNER');","NAR('目が合った瞬間、どちらからともなく笑い出\nしてしまった。');","KWA();","NAM('セスマイア');","MES('ははっ！\u3000そうそう、事故だ事故。お互い、\n忘れようぜ。');","KWA();","EEN('label21');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
