local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('気がつくと、満開の桜並木を歩いていた。');","KWA();","NAM('$OWNER');","NAR('花びらが音もなく降りしきり、足元まで薄紅\n色に染まっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(きれい……。でも、どうしてこんなところ\nに)');","KWA();","EEN('label3');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
