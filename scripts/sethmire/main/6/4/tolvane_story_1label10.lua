local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……$FIRSTNAMEが、そう言うなら。');","KWA();","NAM('セスマイア');","MES('失せろ。二度とこいつの前に面を見せるな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","NAM('セスマイア');","MES('次に会ったら、今度は止まらねえからな。');","KWA();","NAM('セスマイア');","MES('行け。');","KWA();","NAM('$OWNER');","NAR('男たちは刃物を放り出すと、我先にと闇の中\nへ逃げていった。');","KWA();","EEN('label11');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
