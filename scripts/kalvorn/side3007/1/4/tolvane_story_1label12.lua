local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s005_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何を驚いておる。肩を叩いただけであろう。');","KWA();","NAM('$OWNER');","NAR('振り返ると、外出用の上着を着たカルヴォル\nンさんが立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('後ろから急に叩かれたら、驚きます！');","KWA();","EEN('label13');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
