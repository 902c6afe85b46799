local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(キスのこと、景色が歪んだこと……考えな\nきゃいけないことが多すぎる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに、午後からは会社に顔を出すって約\n束したのに)');","KWA();","NAM('$OWNER');","NAR('四人の男たちが飛び込んできた嵐の夜から、\nまだ一晩しか経っていない。');","KWA();","NAM('$OWNER');","NAR('私の平凡な暮らしは、もうすっかり元の形を\nなくしていた。');","KWA();","NAM('$OWNER');","NAR('命令ばかりで傲慢で、けれど不思議とまっす\nぐな人。');","KWA();","NAM('$OWNER');","NAR('その人の側仕えとして過ごす日々が、ここか\nら始まろうとしていた。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
