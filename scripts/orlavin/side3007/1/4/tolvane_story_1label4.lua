local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('色あせた頁をめくると、丁寧な文字で、料理\nやお菓子の作り方が書き込まれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('桜餅、柏餅、おはぎ……。あ、ありました。\n「花見団子」です。');","KWA();","EEN('label5');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
