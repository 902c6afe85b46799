local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('藍色の組紐を、私は両手で握りしめた。');","KWA();","NAM('$OWNER');","NAR('笑って見送ると、約束したのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ。ちゃんと、顔を上げなきゃ)');","KWA();","NAM('$OWNER');","NAR('頬を伝うのが雨なのか涙なのか、もうわから\nない。');","KWA();","EEN('label2');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
