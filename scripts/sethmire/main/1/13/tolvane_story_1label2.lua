local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へえ、濡れた髪ってこんな柔らかいんだな。\n指の間をするする抜けてく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あまりいじらないでください。くすぐっ\nたいです。');","KWA();","NAM('セスマイア');","MES('悪い悪い。でも、こうやって広げないと、根\n元まで乾かないんだろ？');","KWA();","NAM('セスマイア');","MES('それにしても、いい匂いだな。朝に嗅いだの\nとは、また少し違う。');","KWA();","EEN('label3');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
