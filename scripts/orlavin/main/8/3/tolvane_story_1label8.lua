local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('謝らないで。君の「ただいま」を聞きたかっ\nただけだから。');","KWA();","NAM('オルラヴィン');","MES('あと何回聞けるか、数えたくはないけどね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなふうに笑わないで。胸が、苦しくな\nる)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
