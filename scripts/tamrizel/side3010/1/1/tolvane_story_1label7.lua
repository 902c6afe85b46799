local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct87.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('お皿の上に、ふっくらと焼き上がった黄色い\nオムレツがのった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('できた……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今まででいちばん、きれいに焼けたかも。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見られてたおかげ、かな)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
