local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('風が出てきたね。今夜は、嵐になるかもしれ\nない。');","KWA();","NAM('榊');","MES('嵐の夜は、気をつけたほうがいい。');","KWA();","NAM('榊');","MES('俺たちは、そんな晩にこの時代へ来たんだ。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
