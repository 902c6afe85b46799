local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは門の前で足を止めて、家を\n見上げながら何度もうなずいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、私は会社に行きますから。皆さんの\nこと、お願いしますね。');","KWA();","EEN('label12');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
