local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('カルヴォルン殿から、預かっております。');","KWA();","NAM('榊');","MES('写した古文書は、図書館の郷土資料室にある\nものです。');","KWA();","EEN('label5');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
