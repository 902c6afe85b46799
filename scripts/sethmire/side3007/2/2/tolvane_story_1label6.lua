local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s107_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('人混みをかき分けて進むと、店先いっぱいに\n並んだ風車が、春風を受けて回っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(懐かしい。子どもの頃に、祖母に買っても\nらったっけ)');","KWA();","EEN('label7');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
