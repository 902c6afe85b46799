local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行かないで。せめて、さよならを言わせて)');","KWA();","NAM('$OWNER');","NAR('川沿いの道は、濁った水があふれそうになっ\nていた。');","KWA();","NAM('$OWNER');","NAR('いつか二人で走った朝の道が、嵐の中で、ま\nるで知らない場所に見える。');","KWA();","NAM('$OWNER');","NAR('私は、雨に打たれながら走り続けた。');","KWA();","FOU('0','0','0');","EEN('label25');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
