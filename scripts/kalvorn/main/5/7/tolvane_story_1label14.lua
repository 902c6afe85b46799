local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('礼を言われる筋合いはない。あやつは、俺の\n配下だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それでも、です。');","KWA();","FOU('0','0','0');","CSK('2');","EEN('NULL');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
