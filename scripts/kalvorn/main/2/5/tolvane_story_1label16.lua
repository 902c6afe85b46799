local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('慌てて鞄をつかむ私を、カルヴォルンさんは\n呆れたように眺めていた。');","KWA();","NAM('カルヴォルン');","MES('……まったく。騒がしいのは、お前も同じで\nはないか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰のせいで、朝からこんなに慌ただしいと\n思ってるの……)');","KWA();","EEN('NULL');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
