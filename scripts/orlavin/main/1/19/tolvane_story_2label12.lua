local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(運命なんて、私には縁のない言葉だと思っ\nていた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、もしも本当にあるのだとしたら……)');","KWA();","NAM('$OWNER');","NAR('その夜、私はなかなか寝つけなかった。');","KWA();","NAM('$OWNER');","NAR('嵐の夜に現れた、言い伝えの四人の家臣。');","KWA();","NAM('$OWNER');","NAR('中でもオルラヴィンさんには、朝から晩まで\n驚かされてばかりだった。');","KWA();","NAM('$OWNER');","NAR('けれど、この時の私は、まだ何ひとつ知らな\nかった。');","KWA();","NAM('$OWNER');","NAR('この出会いが、やがて私たちの運命を大きく\n動かしていくことを。');","KWA();","NAM('$OWNER');","NAR('そして、オルラヴィンさんがあの月の夜の言\n葉に込めた、本当の想いも。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
