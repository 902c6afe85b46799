local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s004_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何を笑っておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何でもないです。');","KWA();","NAM('カルヴォルン');","MES('……日が暮れる。急ぐぞ。');","KWA();","NAM('カルヴォルン');","MES('よそ見をして、転ぶでないぞ。');","KWA();","EEN('label6');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
