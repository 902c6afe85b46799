local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('夢の中の私は、あなたに何と申しましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっと……。');","KWA();","NAM('$OWNER');","NAR('答えに迷って、その顔を見上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('「ここなら静かです」って。「私の隣で見て\nいればよいのです」って。');","KWA();","NAM('タムリゼル');","MES('……夢の私は、ずいぶんと正直なようです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(正直、って……)');","KWA();","EEN('label7');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
