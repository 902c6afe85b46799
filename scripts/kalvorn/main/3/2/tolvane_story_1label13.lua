local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……騒がしい奴だ。だが、否とも言わなかっ\nたな。');","KWA();","NAM('カルヴォルン');","MES('軍師殿、聞いてのとおりだ。我らは、ここに\n残る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、私が何か言う前に決められちゃった)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
