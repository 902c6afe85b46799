local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('くい、と引かれて、私は布団の上に倒れ込ん\nでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃっ……！');","KWA();","NAM('$OWNER');","NAR('気づけば、オルラヴィンさんの腕の中にすっ\nぽりと収まっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お日様の匂いと、オルラヴィンさんの匂い\nが混ざってる……)');","KWA();","NAM('$OWNER');","NAR('背中に回された手が、ゆるやかに私を抱き寄\nせる。');","KWA();","EEN('label17');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
