local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。大切に、少しずつ食\nべますね。');","KWA();","NAM('カルヴォルン');","MES('一度に食うても構わん。なくなれば、また俺\nが贈ってやる。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの目が、やわらかく細めら\nれる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また、って……)');","KWA();","EEN('label8');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
