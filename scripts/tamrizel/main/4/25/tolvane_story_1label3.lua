local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f1c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('気がつくと、タムリゼルさんが馬の上の私を\n見上げていた。');","KWA();","NAM('タムリゼル');","MES('思い出されましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。あの夜の帰り道のことですよね。');","KWA();","NAM('タムリゼル');","MES('あの時の言葉を、私は一言たりとも取り消す\nつもりはありません。');","KWA();","EEN('label4');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
