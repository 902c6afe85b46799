local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('編集長、頼まれていた資料の整理、全部終わ\nりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ほかに、何かできることはありますか？');","KWA();","NAM('$OWNER');","NAR('声をかけると、編集長がやっと顔を上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('記事でなくても構いません。取材のお手伝い\nでも、何でも。');","KWA();","EEN('label7');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
