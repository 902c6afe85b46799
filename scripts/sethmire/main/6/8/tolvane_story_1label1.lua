local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct220.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('榊');","MES('十年前、図書館の片隅でこの本を読んだとき\nに、俺は決めたんだ。');","KWA();","NAM('榊');","MES('あいつと再会することがあっても、友だちに\nは戻らない。');","KWA();","NAM('榊');","MES('俺が死んだあと、あいつが笑えなくなるくら\nいなら、最初から嫌われていたほうがいい。');","KWA();","NAM('榊');","MES('……身勝手だろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなこと、ないです。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
