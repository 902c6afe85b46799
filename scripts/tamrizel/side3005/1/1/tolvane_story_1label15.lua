local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('何でもありません。');","KWA();","NAM('$OWNER');","NAR('それきり、タムリゼルさんは新聞の陰に顔を\n隠してしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いらないとは言ってない、ってことは……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、もらえたら嬉しいのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よし。タムリゼルさんには、こっそり作っ\nて渡してみよう)');","KWA();","EEN('NULL');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
