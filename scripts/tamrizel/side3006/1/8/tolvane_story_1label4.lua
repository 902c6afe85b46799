local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私の肩、ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毎晩遅くまで、本を読んでますよね。');","KWA();","NAM('タムリゼル');","MES('それは、そうですが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だからこの券で、今度は私が、肩をおもみし\nます！');","KWA();","EEN('label5');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
