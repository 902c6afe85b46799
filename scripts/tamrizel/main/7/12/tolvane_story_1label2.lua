local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('目を閉じると、この人と過ごした日々が、次\nから次へと浮かんでくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最初は、何もかもがぎこちなかった)');","KWA();","NAM('$OWNER');","NAR('それでも、一つ一つが、かけがえのない時間\nだった。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
