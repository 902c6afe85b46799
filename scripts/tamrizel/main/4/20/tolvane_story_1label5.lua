local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌日の夕方。窓の外の空が、ゆっくりと茜色\nに染まっていく。');","KWA();","NAM('$OWNER');","NAR('一日じゅう索引作りを続けながら、私はずっ\nと、その時を待っていた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
