local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('喫茶店を出て駅から歩くうちに、西の空が少\nしずつ色づきはじめた。');","KWA();","NAM('$OWNER');","NAR('気がつけば、私たちはもう家の前の通りまで\n帰ってきていた。');","KWA();","EEN('label2');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
