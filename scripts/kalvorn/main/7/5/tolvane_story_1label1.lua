local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ad_up.png","chara/qk_01_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……お前は、何だと思う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('家主ですか。側仕えですか。それとも……。');","KWA();","NAM('$OWNER');","NAR('言葉の先が、喉の奥につかえて、すぐには続\nかなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それとも、ほかの何かですか。');","KWA();","EEN('label2');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
