local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('少し、怖かったです。カルヴォルンさんが、\n遠くへ行ってしまいそうで。');","KWA();","NAM('$OWNER');","NAR('口にしてから言葉の意味に気づいて、顔が一\n気に熱くなった。');","KWA();","EEN('label12');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
