local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(お返しに込められた意味なんて、もう関係\nない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だって、いちばん欲しかった言葉を、もら\nえたから)');","KWA();","NAM('$OWNER');","NAR('あとで渡した私のお返しを、セスマイアさん\nは子どもみたいに胸に抱えて離さなかった。');","KWA();","NAM('$OWNER');","NAR('三月十四日。私にとって、忘れられないホワ\nイトデーになった。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
