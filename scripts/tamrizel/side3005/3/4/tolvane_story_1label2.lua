local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ええ。よく覚えております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうぞ、召し上がってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どきどきする……)');","KWA();","NAM('$OWNER');","NAR('あの人は一粒をつまんで、ゆっくりと口に運\nんだ。');","KWA();","EEN('label3');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
