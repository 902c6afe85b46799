local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……苦い。');","KWA();","NAM('タムリゼル');","MES('ですが、後からほのかに甘い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お口に合いましたか？');","KWA();","NAM('$OWNER');","NAR('返事の代わりに、タムリゼルさんは二粒目に\n手を伸ばした。');","KWA();","EEN('label4');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
