local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct28.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから、編集長のお説教はたっぷり十五分\nは続いた。');","KWA();","NAM('$OWNER');","NAR('締め切りの重み、読者への責任、新人だから\nといって甘えは許されないこと。');","KWA();","NAM('$OWNER');","NAR('言われることはひとつ残らず正論で、私はた\nだ頭を下げるしかなかった。');","KWA();","NAM('$OWNER');","NAR('周りの視線が、ちくちくと背中に刺さる。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
