local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('騒いでいるのは皆さんのほうです。それに、\n家の中で刀は……。');","KWA();","NAM('タムリゼル');","MES('これがなくては落ち着きません。武人の魂で\nすから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('せめて、鞘にしまっておいてください。');","KWA();","NAM('タムリゼル');","MES('……指図は無用と申し上げたはずですが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ、ちっとも話を聞いてくれない……)');","KWA();","NAM('$OWNER');","NAR('散らかった居間の真ん中で、私はただ呆然と\n立ち尽くすしかなかった。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
