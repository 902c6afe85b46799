local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('遅い。寄り道は許しませんと、申しました。');","KWA();","NAM('$OWNER');","NAR('上がり框の前で、タムリゼルさんが腕を組ん\nで待ちかまえていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい。お店で、お隣の人につか\nまっちゃって……');","KWA();","EEN('label3');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
