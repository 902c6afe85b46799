local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅前のスクランブル交差点は、休日の人出で\nごった返していた。');","KWA();","NAM('$OWNER');","NAR('信号が青に変わると、四方から人の波が押し\n寄せてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(すごい人……。はぐれないようにしなきゃ)');","KWA();","NAM('$OWNER');","NAR('ところが。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが一歩踏み出すと、人の波\nが、すうっと左右に割れた。');","KWA();","EEN('label12');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
