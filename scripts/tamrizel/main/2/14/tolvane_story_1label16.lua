local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('調べものか。歴史の資料なら、俺も少しは力\nになれるけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昔の嵐の記録なんです。あの人たちが、元の\n時代に帰るための。');","KWA();","EEN('NULL');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
