local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒ぐな。客に気取られる。');","KWA();","NAM('$OWNER');","NAR('言われて、私は慌てて口を押さえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(騒ぎを大きくしてるのは、誰だと思ってる\nんですか……)');","KWA();","EEN('label8');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
