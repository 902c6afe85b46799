local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('待て待て、カルヴォルンが出たら話がややこ\nしくなる。ここは俺に任せてくれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんもだめです。その言葉づかい\nじゃ、ご近所の噂になります。');","KWA();","NAM('セスマイア');","MES('言葉づかいの何がいけないんだ。服だって、\n君が出してくれたやつだぞ。');","KWA();","EEN('label5');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
