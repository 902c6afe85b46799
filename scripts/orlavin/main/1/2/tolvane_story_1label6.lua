local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おや、驚かせてしまったかな。城では、ごく\n当たり前の挨拶なんだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こ、ここでは当たり前じゃありません！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういうことは、軽々しくしちゃだめです。');","KWA();","EEN('label7');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
