local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('困らせてしまったかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。');","KWA();","NAM('$OWNER');","NAR('私は小さく首を振って、オルラヴィンさんの\n手をそっと握った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちゃんと、伝えなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も、オルラヴィンさんが好きです。来年も\n再来年も、一緒に桜を見たいです。');","KWA();","EEN('label11');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
