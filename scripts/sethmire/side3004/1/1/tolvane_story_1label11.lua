local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅前の音楽ショップは、休日のお客さんでに\nぎわっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あった、試聴コーナー)');","KWA();","NAM('$OWNER');","NAR('棚の端に、ヘッドホンのついた試聴機が並ん\nでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、これで、お店の曲を試しに\n聴けるんですよ。');","KWA();","EEN('label12');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
