local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……教科書に、だと？');","KWA();","NAM('カルヴォルン');","MES('我らの名が、何百年の後まで残っていると？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。今でも皆さんに憧れている人は、たく\nさんいるんです。');","KWA();","EEN('label21');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
