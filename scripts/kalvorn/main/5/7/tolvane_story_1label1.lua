local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは背中を向けたまま後ろ手\nに扉を閉め、外にどっかりと腰を下ろした。');","KWA();","EEN('label2');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
