local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('探しに出ます。捕らえられる前に、連れ戻さ\nねばなりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、タムリゼルさん！\u3000刀を差\nしたままじゃだめです！');","KWA();","NAM('タムリゼル');","MES('承知しております。ですが、役人とやり合う\nやもしれぬのです。');","KWA();","NAM('タムリゼル');","MES('丸腰で出よとおっしゃるのですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今朝も言ったのに……。でも、このままだ\nと絶対に捕まっちゃう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見つかったら、その場で捕まります。それこ\nそ、言い逃れできません。');","KWA();","EEN('label10');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
