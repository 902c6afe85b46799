local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s029_t1.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('馬鹿、そいつを下ろせ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、止めてください！');","KWA();","EEN('label7');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
