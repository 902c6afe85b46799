local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('カーテン越しのやわらかな光の中で、誰かが\n私の髪を撫でていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ん……。まだ、眠い……)');","KWA();","NAM('$OWNER');","NAR('くすぐったいような、懐かしいような、優し\nい手つき。');","KWA();","NAM('$OWNER');","NAR('まるで子どもの頃、祖母がそうしてくれたみ\nたいに。');","KWA();","EEN('label4');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
