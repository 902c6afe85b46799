local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('桶にお湯を汲んで、泡の残る背中にそっとか\nける。');","KWA();","NAM('$OWNER');","NAR('その時だった。立ちのぼる湯気の向こうで、\n風呂場の壁がぐにゃりとたわんだ。');","KWA();","EEN('label3');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
