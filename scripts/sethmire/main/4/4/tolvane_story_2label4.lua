local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃっ！？\u3000ちょ、ちょっと、くすぐったい\nです……！');","KWA();","NAM('セスマイア');","MES('ほれほれ、笑え笑え！\u3000降参するまでやめね\nえぞ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あははっ、やめて、降参です、降参しますか\nら……！');","KWA();","EEN('label5');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
