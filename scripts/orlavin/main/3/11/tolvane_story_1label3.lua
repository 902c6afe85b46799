local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そんなにすごいところなんだ。ただ、立って\nいただけなのにね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('立っていただけで声がかかるのが、すごいん\nですってば。');","KWA();","NAM('$OWNER');","NAR('当の本人は、まるで他人事のように首をかし\nげている。');","KWA();","EEN('label4');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
